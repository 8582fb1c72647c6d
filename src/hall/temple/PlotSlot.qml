import QtQuick
import Engine

FacilitySlot {
    box: "250x190"
    catches: true

    Item {
        objectName: "Fittings"
        visible: false
        Picture { objectName: "Img_Gather"; x: 85; y: -19; sprite: "Plot_Ripe" }
        Item {
            objectName: "Ept_Process"
            TempleTimer { objectName: "Sld_Process"; textName: "Text_Process"; x: 35; y: 172; width: 180 }
        }
    }
}
