import QtQuick
import Engine

Item {
    id: bubble

    component Words: Paragraph {
        x: 24; y: 20; width: 426
    }

    width: 600; height: Math.max(whole.height + 40, fromDisciple.visible ? 146 : 104)

    Words { id: whole; objectName: "Text_Whole"; opacity: 0 }
    Item {
        id: fromDisciple
        objectName: "Ept_Disciple"
        Ept_PropertyDisciple { x: 8; width: 108 }
        Card {
            x: 130; width: 470; height: bubble.height
            Words { objectName: "Text_DiscipleContent" }
        }
    }
    Item {
        objectName: "Ept_ZhangMen"
        Card {
            width: 470; height: bubble.height
            state: "selected"
            Words { objectName: "Text_ZhangMenContent"; color: Theme.indigo }
        }
        Picture { x: 484; width: 104; height: 104; sprite: "HP_1" }
    }
}
