import QtQuick

Item {
    Backdrop {}
    TempleOffer { figure: "LunvaleNiangPraySeeAd"; row: "LunvaleNiangPraySeeAdPanel.Text_Dialogue" }
}
