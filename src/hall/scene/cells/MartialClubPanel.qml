import QtQuick
import Engine

HallCell {
    // Where a paying guest stands, measured from the top left of the facility's picture.
    component VisitSpot: Item { x: -25; y: 151 }

    backdrop: "Place_Hall"

    CellPoint { objectName: "Trans_BornPos"; at: "60,545" }
    CellPoint { objectName: "Trans_DoorPos"; at: "0,200" }
    CellPoint { objectName: "Trans_InDoorPos"; at: "0,160" }

    LandmarkSign { objectName: "Btn_InsideDoorName"; at: "-20,450"; row: "MartialClubPanel.Town" }
    Item { objectName: "Trans_OutDoorArea" }
    CellPoint {
        at: "0,315"
        Picture { anchors.centerIn: parent; width: Math.min(implicitWidth, parent.parent.span); mode: Picture.Cover; sprite: "Place_HallGate" }
    }
    CellPoint {
        at: "0,355"; width: 140; height: 34
        Label { objectName: "Text_HallName"; anchors.fill: parent; centred: true; shrinks: true; color: Theme.gold }
    }
    Button { objectName: "Btn_InsideDoor"; x: -100; y: -400; width: 200; height: 190; countsAsInterface: false }

    Item {
        objectName: "Trans_MoveableArea"

        FacilitySlot { objectName: "Position11"; foot: "165,115"; box: "130x190" }
        FacilitySlot { objectName: "Position12"; foot: "-172,115"; box: "140x190" }
        FacilitySlot { objectName: "Position10"; foot: "-300,100"; box: "130x190" }
        FacilitySlot {
            objectName: "Position13"; foot: "295,95"; box: "140x170"
            TreasureBowl { objectName: "Btn_TreasureBowl"; visible: false }
        }
        FacilitySlot { objectName: "Position1"; foot: "-205,-105"; box: "156x200" }
        FacilitySlot { objectName: "Position2"; foot: "30,-105"; box: "156x200" }
        FacilitySlot { objectName: "Position3"; foot: "265,-105"; box: "156x200" }
        FacilitySlot { objectName: "Position4"; foot: "-205,-315"; box: "156x200" }
        FacilitySlot { objectName: "Position5"; foot: "30,-315"; box: "156x200" }
        FacilitySlot { objectName: "Position6"; foot: "265,-315"; box: "156x200" }
        FacilitySlot { objectName: "Position7"; foot: "-205,-485"; box: "160x170"; VisitSpot {} }
        FacilitySlot { objectName: "Position8"; foot: "30,-485"; box: "160x170"; VisitSpot {} }
        FacilitySlot { objectName: "Position9"; foot: "265,-485"; box: "160x170"; VisitSpot {} }

        CellPoint { objectName: "Exercise1"; at: "-290,-121" }
        CellPoint { objectName: "Exercise2"; at: "-60,-121" }
        CellPoint { objectName: "Exercise3"; at: "175,-121" }
        CellPoint { objectName: "Exercise4"; at: "-290,-331" }
        CellPoint { objectName: "Exercise5"; at: "-60,-331" }
        CellPoint { objectName: "Exercise6"; at: "175,-331" }
    }
    CellPoint { objectName: "Trans_TreasureBowl"; at: "280,55" }
}
