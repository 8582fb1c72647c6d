import QtQuick
import Engine

// A balance on a dark pill. `textName` and `iconName` name its label and its picture for the code.
Picture {
    id: pill
    property string icon
    property string iconName
    property string textName
    // Room kept free at the right end.
    property int inset: 16

    width: 230; height: 56
    sprite: "ui_pill"

    Picture { objectName: pill.iconName; x: 6; y: 6; width: 44; height: 44; sprite: pill.icon }
    Label {
        objectName: pill.textName
        anchors { fill: parent; leftMargin: 52; rightMargin: pill.inset }
        size: 30
        centred: true
        shrinks: true
        color: Theme.paper
    }
}
