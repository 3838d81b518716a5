import QtQuick
import QtQuick.Window

Window {
    width: 1280
    height: 720
    visible: true
    color: "#0b2a1c"
    title: "Velmora"
}
