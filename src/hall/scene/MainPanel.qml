import QtQuick
import Engine

// The whole hall. CanvasAdapt spreads the cells out, and the camera slides this node behind the screen.
Item {
    component Separator: Item {
        property alias sprite: wall.sprite
        width: 77; height: 1334; y: -667
        clip: true
        Picture { id: wall; anchors.centerIn: parent; width: parent.width; mode: Picture.Stretch; sprite: "Place_Separator" }
    }

    Separator { objectName: "Image_Rap_MT"; sprite: "" }
    Separator { objectName: "Image_Rap_TP" }
    Separator { objectName: "Image_Rap_MS" }

    CourtyardPanel { objectName: "CourtyardPanel" }
    EscortPanel { objectName: "EscortPanel" }
    CastSwordMountainPanel { objectName: "CastSwordMountainPanel" }
    TownPanel { objectName: "TownPanel" }
    PatriarchTemplePanel { objectName: "PatriarchTemplePanel" }
    ScriptureLibraryPanel { objectName: "ScriptureLibraryPanel" }
    TigerHallPanel { objectName: "TigerHallPanel" }
    MartialClubPanel { objectName: "MartialClubPanel" }
}
