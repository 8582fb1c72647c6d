import QtQuick
import Engine

Item {
    Backdrop {}
    PurchaseSheet {
        titleRow: "BuildingDetailPanel.Title"
        pictureName: "Image_BuildingSprite"
        nameName: "Text_BuildingName"
        effectName: "Text_BuildingEffect"
        effectRow: "BuildingDetailPanel.Text_BuildingEffect"
        conditionName: "Text_BuildingCondition"
        buyRow: "BuildingDetailPanel.Text_Buy"
    }
}
