import QtQuick
import Engine

Picture { width: 44; height: 44; sprite: "Img_Star1" }
