pragma Singleton
import QtQuick

// The visual language of the whole game: a green felt table in dark wood, deep-blue panels,
// gold accents and large, plain type. Every view takes its colours, type and sizes from here.
QtObject {
    // The design canvas every panel is laid out on; the window scales it to fit.
    readonly property int canvasWidth: 1920
    readonly property int canvasHeight: 1080

    // Surroundings
    readonly property color letterbox: "#07101f"
    readonly property color navy: "#0d1f3d"
    readonly property color navyDeep: "#081430"
    readonly property color navyLight: "#1b3767"
    readonly property color wood: "#4a2c17"
    readonly property color woodDark: "#2a170b"
    readonly property color woodLight: "#6d4325"

    // Table
    readonly property color felt: "#136b3a"
    readonly property color feltLight: "#1f8a4c"
    readonly property color feltDark: "#0b4526"

    // Accents
    readonly property color gold: "#e6b94d"
    readonly property color goldLight: "#ffe08a"
    readonly property color goldDark: "#9c6c1c"
    readonly property color red: "#c8372d"
    readonly property color redDark: "#7d1d17"
    readonly property color green: "#2fa85a"
    readonly property color greenDark: "#1a6b37"
    readonly property color blue: "#2f6fd0"
    readonly property color blueDark: "#1a3f80"

    // Type
    readonly property color text: "#fff8e6"
    readonly property color textDim: "#c9bb98"
    readonly property color textDark: "#2b1b08"
    readonly property color scrim: "#b3000000"
    readonly property string fontFamily: "Noto Sans"
    readonly property int fontSmall: 28
    readonly property int fontBody: 36
    readonly property int fontLarge: 44
    readonly property int fontTitle: 56
    readonly property int fontMinimum: 18

    // Shapes
    readonly property int radius: 28
    readonly property int radiusSmall: 16
    readonly property int border: 4
    readonly property int spacing: 24
    readonly property int buttonHeight: 104
    readonly property int buttonWidth: 300
    readonly property int dialogWidth: 1100

    // The app's version text in the window's lower right corner (Main.qml); the table screen lays
    // a plate under it and keeps its buttons clear of it.
    readonly property int versionWidth: 240
    readonly property int versionHeight: 40
    readonly property int versionMargin: 16
}
