import QtQuick
import Engine

Item {
    Backdrop {}
    PurchaseSheet {
        titleRow: "KongfuDetailPanel.Title"
        pictureName: "Image_DetailPanelSprite"
        nameName: "Text_DetailPanelName"
        effectName: "Text_KongfuEffect"
        effectRow: "KongfuDetailPanel.Text_KongfuEffect"
        conditionName: "Text_KongfuCondition"
        buyRow: "KongfuDetailPanel.Text_Buy"
    }
}
