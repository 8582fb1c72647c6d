import QtQuick
import Engine

// The grades of the three aptitudes, side by side.
Row {
    component Grade: Card {
        id: grade
        width: 172; height: 190
        Label { row: "Stat." + grade.objectName; y: 14; width: parent.width; centred: true }
        Ept_PinZhiLevel { x: 32; y: 62 }
    }

    objectName: "Aptitudes"
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 14

    Grade { objectName: "Wai" }
    Grade { objectName: "Nei" }
    Grade { objectName: "Qing" }
}
