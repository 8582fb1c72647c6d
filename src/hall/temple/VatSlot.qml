import QtQuick
import Engine

FacilitySlot {
    box: "140x160"
    catches: true

    Item {
        objectName: "Fittings"
        visible: false
        Ept_RedPoint { detail: "MakeWine1"; x: 104; y: 24 }
        Item {
            objectName: "Ept_MakeWineProcess"
            Picture { objectName: "Img_Brewing"; x: 35; y: -39; sprite: "Vat_Brewing" }
            TempleTimer {
                objectName: "Sld_MakeWineProcess"
                textName: "Text_MakeWineProcess"
                x: 2; y: 158; width: 136
                colour: "gold"
            }
        }
    }
}
