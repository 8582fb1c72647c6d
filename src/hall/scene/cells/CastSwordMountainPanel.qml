import QtQuick
import Engine

HallCell {
    component Clock: Label {
        property point at
        x: at.x - width / 2; y: -at.y - height / 2
        size: 26
        outlined: true
    }

    backdrop: "Place_Forge"

    Landmark { objectName: "Btn_GoldenMiner"; foot: "-170,160"; sprite: "Landmark_MineMouth" }
    Landmark { objectName: "Btn_cWarehouse"; foot: "215,110"; sprite: "Landmark_OreShed" }
    Landmark { objectName: "Btn_Cast"; foot: "-200,-340"; sprite: "Landmark_Furnace" }
    Landmark { objectName: "Btn_Compound"; foot: "205,-340"; sprite: "Landmark_Anvil" }
    Landmark { objectName: "Btn_MineGame"; visible: false; foot: "-170,339"; sprite: "Landmark_DigBubble"; Ept_RedPoint { detail: "MineGame" } }
    Landmark { objectName: "Btn_CompoundPupple"; foot: "205,-116"; sprite: "Landmark_AnvilBubble" }

    LandmarkSign { objectName: "Btn_GoldenMinerName"; at: "-170,135"; row: "ForgeCell.Dig" }
    LandmarkSign { objectName: "Btn_cWarehouseName"; at: "215,85"; row: "ForgeCell.Warehouse"; Ept_RedPoint { detail: "HangUpMine" } }
    LandmarkSign { objectName: "Btn_CastName"; at: "-200,-368"; row: "ForgeCell.Cast"; Ept_RedPoint { detail: "EquipmentCast" } }
    LandmarkSign { objectName: "Btn_CompoundName"; at: "205,-368"; row: "ForgeCell.Compound"; Ept_RedPoint { detail: "EquipmentCompound" } }

    Clock { objectName: "Text_HangUpTime"; at: "215,35" }
    Clock { objectName: "Text_CastTime"; at: "-200,-418" }
}
