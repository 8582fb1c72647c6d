import QtQuick
import Engine

HallCell {
    backdrop: "Place_Temple"
    lockRow: "HallCell.Text_Lock"

    Item {
        objectName: "Trans_PatriarchTempleMoveableArea"

        FacilitySlot { objectName: "Position9"; foot: "0,215"; box: "190x235"; catches: true; interactable: true }
        FacilitySlot { objectName: "Position1"; foot: "-280,0"; box: "140x160"; catches: true }
        FacilitySlot { objectName: "Position2"; foot: "-130,0"; box: "140x160"; catches: true }
        FacilitySlot { objectName: "Position3"; foot: "130,0"; box: "140x160"; catches: true }
        FacilitySlot { objectName: "Position4"; foot: "280,0"; box: "140x160"; catches: true }
        FacilitySlot { objectName: "Position5"; foot: "-185,-255"; box: "250x190"; catches: true }
        FacilitySlot { objectName: "Position6"; foot: "185,-255"; box: "250x190"; catches: true }
        FacilitySlot { objectName: "Position7"; foot: "-185,-460"; box: "250x190"; catches: true }
        FacilitySlot { objectName: "Position8"; foot: "185,-460"; box: "250x190"; catches: true }
    }
}
