import QtQuick
import Engine

// Dims what lies behind a popup and takes the touches that miss it.
Button {
    objectName: "Btn_Back"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
}
