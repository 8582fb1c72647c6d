import QtQuick
import Engine

Button {
    width: 148; height: 170

    Card { objectName: "Img_Choice"; anchors.fill: parent; state: "selected" }
    Ept_PropertyGot { objectName: "Ept_Equipment"; x: 18; y: 14 }
    Picture { objectName: "Img_Enough"; x: 98; y: 4; width: 44; height: 44; sprite: "ui_check" }
}
