import QtQuick
import Engine

Card {
    width: 568; height: 152

    Ept_TalentType { x: 20; y: 16 }
    TextButton { objectName: "Btn_Choice"; row: "ChoiceTalentTypePanel.Look"; colour: "green"; x: 366; y: 34; width: 180 }
}
