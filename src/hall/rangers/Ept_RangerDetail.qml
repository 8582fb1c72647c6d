import QtQuick
import Engine

Item {
    width: 628; height: 340

    Picture { objectName: "Img_Ranger"; x: 164; width: 300; height: 340 }
}
