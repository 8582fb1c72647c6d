import QtQuick
import Engine

// The board with a landmark's name or clock, centred on `at`.
SinkButton {
    property point at
    property alias row: words.row
    property alias label: words

    x: at.x - width / 2; y: -at.y - height / 2
    width: Math.max(170, words.implicitWidth + 48); height: 72
    countsAsInterface: false

    Picture { anchors.centerIn: parent; width: parent.width; height: 56; sprite: "Place_Sign" }
    Label { id: words; anchors.centerIn: parent; color: Theme.gold }
}
