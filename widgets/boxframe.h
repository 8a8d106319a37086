// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFrame;

// Draws the single-line box frame of `frame` (QFrame::Box, plain or sunken, one pixel wide), as
// the classic style draws it, in filled runs of pixels rather than stroked lines: the same
// pixels at a fraction of the cost, which counts in a window of fifty framed boxes. Returns false,
// drawing nothing, for any other frame or at a device pixel ratio other than 1; the caller then
// leaves it to QFrame.
bool paintBoxFrame(QFrame* frame);
