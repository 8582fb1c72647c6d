import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "StoriesAndThingsPanel.Title"
        Row {
            spacing: 11
            TabButton { objectName: "Btn_DiscipleTrans"; row: "StoriesAndThingsPanel.Trans"; width: 202; Ept_RedPoint { detail: "Disciple1To2" } }
            TabButton { objectName: "Btn_Disciples"; row: "StoriesAndThingsPanel.Disciples"; width: 202; Ept_RedPoint { tree: "Disciple"; searchPath: "1,2" } }
            TabButton { objectName: "Btn_World"; row: "StoriesAndThingsPanel.World"; width: 202; Ept_RedPoint { detail: "YouLiDisciple" } }
        }
        Item {
            objectName: "Pages"
            anchors { fill: parent; topMargin: 92 }
            DiscipleTransPanel { anchors.fill: parent }
            WorldPanel { anchors.fill: parent }
            Item {
                objectName: "DisciplePanel"
                anchors.fill: parent
                ScrollView {
                    objectName: "AllDisciples"
                    anchors { fill: parent; bottomMargin: 104 }
                    CellGrid { objectName: "DiscipleList"; columns: 4; cellWidth: 157; cellHeight: 238 }
                }
                Item {
                    objectName: "Img_NoDisciple"
                    anchors.fill: parent
                    Picture { x: 94; y: 60; sprite: "BS_2" }
                    Paragraph { row: "DisciplePanel.Empty"; y: 590; width: parent.width; centred: true; color: Theme.faded }
                }
                Card {
                    y: parent.height - 96; width: parent.width; height: 96
                    Label { objectName: "Text_PositionNum"; row: "DisciplePanel.Seats"; x: 28; height: 96; size: 32 }
                    TextButton { objectName: "Btn_Embattle"; row: "DisciplePanel.Embattle"; x: 396; y: 8; width: 220 }
                }
            }
        }
    }
}
