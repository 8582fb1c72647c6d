import QtQuick
import Engine

Item {
    objectName: "Ept_TalentType"
    width: 270; height: 120

    Picture { objectName: "Img_TalentType"; width: 120; height: 120 }
    Label { objectName: "Text_TalentType"; row: "Ept_TalentType.Name"; x: 136; height: 120; size: Theme.nameSize }
}
