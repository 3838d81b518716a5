import QtQuick
import Velmora

// The window less the platform's safe area (a phone's notch and system bars), in canvas units:
// the controls anchored to it follow the window's edges. Put it in a panel's view (which lies on
// the canvas's origin).
Item {
    readonly property rect area: UIManager.windowFit.safeArea
    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
