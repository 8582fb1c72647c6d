import QtQuick
import Engine

SinkButton {
    component Pip: Picture { width: 18; height: 18 }

    width: 200; height: 124

    Ept_PropertySkill { x: 60; y: 6; width: 80 }
    Picture { objectName: "Img_Lock"; x: 116; y: 54; width: 34; height: 34; sprite: "ui_lock" }
    Picture { objectName: "Img_Equipment"; x: 34; y: 4; width: 44; height: 44; sprite: "ui_check" }
    Column { objectName: "Pips"; x: 154; y: 8; Pip {} Pip {} Pip {} Pip {} Pip {} }
}
