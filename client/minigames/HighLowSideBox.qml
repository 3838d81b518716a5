import QtQuick
import Velmora

// A dark rounded box of the High-Low screen's side columns.
Rectangle {
    radius: Theme.radius
    color: "#80081430"
    border.width: 3
    border.color: Theme.goldDark
}
