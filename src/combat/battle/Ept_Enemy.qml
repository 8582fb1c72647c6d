import QtQuick

FighterCard {}
