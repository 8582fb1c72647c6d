import QtQuick
import Engine

Item {
    component AreaPage: Item {
        visible: false
        anchors { fill: parent; topMargin: 88 }
        ScrollView {
            anchors.fill: parent
            Item { width: parent.width; transformOrigin: Item.Top }
        }
    }

    Row {
        objectName: "PanelChoice"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        TabButton { objectName: "Btn_MartialClubPanel"; row: "BuildingPanel.MartialClub"; Ept_RedPoint { detail: "BuyBuilding1" } }
        TabButton { objectName: "Btn_TigerHallPanel"; row: "BuildingPanel.TigerHall"; Ept_RedPoint { detail: "BuyBuilding2" } }
        TabButton { objectName: "Btn_PatriarchTemplePanel"; row: "BuildingPanel.PatriarchTemple"; Ept_RedPoint { detail: "BuyBuilding3" } }
        TabButton { objectName: "Btn_ScriptureLibraryPanel"; row: "BuildingPanel.ScriptureLibrary"; Ept_RedPoint { detail: "BuyBuilding4" } }
    }
    AreaPage { objectName: "MartialClubPanelBuildings" }
    AreaPage { objectName: "TigerHallPanelPanelBuildings" }
    AreaPage { objectName: "PatriarchTemplePanelBuildings" }
    AreaPage { objectName: "ScriptureLibraryPanelBuildings" }
    Item { objectName: "CastSwordMountainPanelBuildings"; visible: false }
    Item { objectName: "CourtyardPanelBuildings"; visible: false }
    Item { objectName: "EscortPanelBuildings"; visible: false }
    Item { objectName: "TownPanelBuildings"; visible: false }
}
