import QtQuick
import Engine

HallCell {
    backdrop: "Place_Temple"
    lockRow: "HallCell.Text_Lock"

    CellPoint { objectName: "Trans_MakeWine"; at: "0,0" }
    Item {
        objectName: "Trans_PatriarchTempleMoveableArea"

        FacilitySlot { objectName: "Position9"; foot: "0,215"; box: "190x235"; catches: true; interactable: true }
        VatSlot { objectName: "Position1"; foot: "-280,0" }
        VatSlot { objectName: "Position2"; foot: "-130,0" }
        VatSlot { objectName: "Position3"; foot: "130,0" }
        VatSlot { objectName: "Position4"; foot: "280,0" }
        PlotSlot { objectName: "Position5"; foot: "-185,-255" }
        PlotSlot { objectName: "Position6"; foot: "185,-255" }
        PlotSlot { objectName: "Position7"; foot: "-185,-460" }
        PlotSlot { objectName: "Position8"; foot: "185,-460" }
    }
}
