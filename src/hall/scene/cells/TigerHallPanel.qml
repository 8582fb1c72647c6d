import QtQuick
import Engine

HallCell {
    backdrop: "Place_TigerHall"
    lockRow: "HallCell.Text_Lock"

    Item {
        objectName: "Trans_TigerHallMoveableArea"

        FacilitySlot { objectName: "Position4"; foot: "260,80"; box: "170x240" }
        FacilitySlot { objectName: "Position1"; foot: "-245,70"; box: "240x245" }
        CopyBookTable { objectName: "CopyBookTable1"; foot: "-140,20" }
        CopyBookTable { objectName: "CopyBookTable2"; foot: "0,20" }
        CopyBookTable { objectName: "CopyBookTable3"; foot: "140,20" }
        FacilitySlot { objectName: "Position3"; foot: "0,-170"; box: "150x180" }
        FacilitySlot { objectName: "Position2"; foot: "-225,-390"; box: "236x170" }
        FacilitySlot { objectName: "Position5"; foot: "235,-390"; box: "210x210" }
        CopyBookTable { objectName: "CopyBookTable4"; foot: "-140,-470" }
        CopyBookTable { objectName: "CopyBookTable5"; foot: "0,-470" }
        CopyBookTable { objectName: "CopyBookTable6"; foot: "140,-470" }
    }
}
