import QtQuick
import Engine

Card {
    width: 628; height: 320

    Picture { objectName: "Img_Portrait"; x: 16; y: 36; width: 220; height: 250 }
    Paragraph { objectName: "Text_Describe"; x: 252; y: 28; width: 352 }
    Label { objectName: "Text_Target"; x: 252; y: 164; color: Theme.vermilion }
    TextButton { objectName: "Btn_Get"; row: "Trans_WillTask1.Get"; x: 364; y: 216 }
}
