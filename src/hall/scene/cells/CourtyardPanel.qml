import QtQuick
import Engine

HallCell {
    backdrop: "Place_Courtyard"

    Landmark { objectName: "Btn_CourtyardDoor"; foot: "0,266"; sprite: "Landmark_MoonGate" }
    Item {
        objectName: "Trans_CourtyardMoveableArea"

        Landmark { objectName: "Btn_Desk1"; foot: "-235,30"; sprite: "Landmark_StoneDesk" }
        Landmark { objectName: "Btn_Desk2"; foot: "235,30"; sprite: "Landmark_StoneDesk" }
        Landmark { objectName: "Btn_Ring"; foot: "0,-130"; sprite: "Landmark_Ring" }
        Landmark { objectName: "Btn_Desk3"; foot: "-200,-230"; sprite: "Landmark_StoneDesk" }
        Landmark { objectName: "Btn_Desk4"; foot: "200,-230"; sprite: "Landmark_StoneDesk" }
    }
}
