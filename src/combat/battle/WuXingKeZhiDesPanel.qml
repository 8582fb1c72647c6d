import QtQuick
import Engine

Item {
    // The elements stand round the wheel in the order in which they counter one another.
    component Element: Picture {
        property int number
        readonly property real angle: (number - 1) * 2 * Math.PI / 5

        x: 210 + 160 * Math.sin(angle) - 44; y: 214 - 160 * Math.cos(angle) - 44
        width: 88; height: 88
        sprite: "WuXing_" + number
    }

    Backdrop {}
    Sheet {
        titleRow: "Elements.Title"
        width: 660; height: 896
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "Battle_ElementWheel"
            Element { number: 1 }
            Element { number: 2 }
            Element { number: 3 }
            Element { number: 4 }
            Element { number: 5 }
        }
        Card {
            y: 430; width: parent.width; height: 340
            Paragraph { row: "Elements.Rules"; anchors { fill: parent; margins: 24 } size: 26; verticalAlignment: Text.AlignVCenter }
        }
    }
}
