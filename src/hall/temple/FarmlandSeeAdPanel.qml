import QtQuick

Item {
    Backdrop {}
    TempleOffer { figure: "FarmlandSeeAd"; row: "FarmlandSeeAdPanel.Text_Dialogue" }
}
