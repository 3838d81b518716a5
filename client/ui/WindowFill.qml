import QtQuick
import Velmora

// A background that reaches the whole window, past the design canvas on every side the window
// is wider or taller than it. Put it in a panel's view (which lies on the canvas's origin).
Rectangle {
    readonly property rect area: UIManager.windowFit.windowArea
    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
