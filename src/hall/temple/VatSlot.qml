import QtQuick
import Engine

FacilitySlot {
    box: "140x160"
    catches: true

    Item {
        visible: false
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
