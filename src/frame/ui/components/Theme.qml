pragma Singleton
import QtQuick

// The palette and type sizes of every screen. Code reads a colour with Color::Themed.
QtObject {
    readonly property color ink: "#3a2a22"
    readonly property color faded: "#7d6a55"
    readonly property color paper: "#f4e9d0"
    readonly property color card: "#e9d9b6"
    readonly property color vermilion: "#b5432f"
    readonly property color gold: "#e0b14c"
    readonly property color jade: "#4f8a6d"
    readonly property color indigo: "#3f5f7f"
    readonly property color wood: "#8a5a36"
    readonly property color darkWood: "#5c3a24"
    readonly property color roof: "#56707a"
    readonly property color dim: "#a61c130e"

    readonly property string font: "LXGW WenKai"
    readonly property int titleSize: 42
    readonly property int nameSize: 36
    readonly property int bodySize: 28
    readonly property int smallSize: 22
}
