import QtQuick
import Engine

Item {
    Label { row: "KongfuPanel.Hint"; width: parent.width; height: 40; centred: true; size: 24; color: Theme.faded }
    ScrollView {
        objectName: "BuyKongfuPanel"
        anchors { fill: parent; topMargin: 48 }
        CellGrid { width: parent.width; columns: 3; cellWidth: 202; cellHeight: 250; columnSpacing: 10; rowSpacing: 10 }
    }
}
