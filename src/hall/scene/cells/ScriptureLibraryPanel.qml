import QtQuick
import Engine

HallCell {
    backdrop: "Place_Library"
    lockRow: "HallCell.Text_Lock"

    Item {
        objectName: "Trans_ScriptureLibraryMoveableArea"

        Landmark {
            objectName: "Btn_ZhangMen"; foot: "0,110"; sprite: "Landmark_MasterSeat"
            Figure {
                objectName: "ZhangMen"; visible: false
                figure: "Speaker_1"; clipName: "idle"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
            }
        }
        FacilitySlot { objectName: "Position2"; foot: "-255,30"; box: "190x250" }
        FacilitySlot { objectName: "Position3"; foot: "255,30"; box: "190x250" }
        FacilitySlot { objectName: "Position1"; foot: "-245,-190"; box: "210x180" }
        FacilitySlot { objectName: "Position5"; foot: "245,-190"; box: "210x200" }
        FacilitySlot { objectName: "Position4"; foot: "0,-440"; box: "200x190" }
        Landmark { objectName: "Img_TravelDesk"; foot: "-245,-450"; sprite: "Landmark_TravelDesk"; catches: false }
        Landmark { objectName: "Btn_WuGuanEnemy"; visible: false; foot: "250,-465"; sprite: "Landmark_ChallengeBoard" }
    }
}
