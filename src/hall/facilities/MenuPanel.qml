import QtQuick
import Engine

Item {
    component MenuTab: TabButton { width: 202; height: 84; face: interactable ? "grey" : "red"; label.size: 32 }

    Backdrop {}
    Sheet {
        titleRow: "MenuPanel.Title"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            MenuTab { objectName: "Btn_Building"; row: "MenuPanel.Facilities"; Ept_RedPoint { tree: "MenuPanel"; searchPath: "1,1" } }
            MenuTab { objectName: "Btn_Kongfu"; row: "MenuPanel.Manuals"; Ept_RedPoint { detail: "BuyKongfu" } }
            MenuTab { objectName: "Btn_Ranger"; row: "MenuPanel.Rangers"; Ept_RedPoint { detail: "BuyRanger" } }
        }
        Item {
            anchors { fill: parent; topMargin: 94 }
            BuildingPanel { objectName: "BuildingPanel"; anchors.fill: parent }
            KongfuPanel { objectName: "KongfuPanel"; anchors.fill: parent }
            RangerPanel { objectName: "RangerPanel"; anchors.fill: parent }
        }
    }
}
