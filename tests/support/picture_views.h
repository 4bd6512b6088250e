#pragma once

#include "story/pictures.h"
#include "window/form1_layout.h"

#include <QSize>

#include <string_view>

// The size the game shows a picture at: the title fills the title screen.
inline QSize viewOf(std::string_view name)
{
    return name == story::kTitlePicture ? layout::kImage2.size() : layout::kImage1.size();
}

// The picture files hold four times that, so that a 4x window stays sharp.
constexpr int kStoredScale = 4;
