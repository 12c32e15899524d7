#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

/// The small things that many screens do alike.
namespace hearthside::Utils {

/// The canvas's width over its height.
float Aspect();
/// Whether the screen is wider than 16:9, and so lower than the 720 units that screens are laid out for.
bool IsWide();
/// What screens scale by to fit: the canvas's height over 720 on a wide screen, and otherwise 1.
float WideFactor();
/// On a wide screen, sets the scale of each node to the wide factor.
void FitWide(std::initializer_list<NodeRef> nodes);

/// Shows the node at scale 0 and, after `delay`, pops it to `scale` in 0.4 s.
void popScale(const NodeRef& node, double delay = 0, float scale = 1);
/// After `delay`, pops the node away in 0.4 s.
void hideScale(const NodeRef& node, double delay = 0);
/// Shows the node with its image or text transparent and, after `delay`, fades that in.
void popTrans(const NodeRef& node, double delay);
void hideTrans(const NodeRef& node, double fadeTime, double delay);

/// Toasts. One shows at a time; another that is asked for meanwhile is dropped.
void showNoVideo();
void showTxt(std::string text);
void showTip(std::string text);

/// Writes the screen to "Screenshot.png" in the data folder and returns its middle 2:1 part; null on failure.
Sprite CaptureScreenshot();

/// Sets `Global::difficulty` from the current level's file; 0 when there is no such level.
void SetDifficulty();

/// Whole days from that date's midnight to `dateTime`, the fraction dropped toward zero.
int ContinueTime(DateTime dateTime, int year, int month, int day);

/// "05:09".
std::string MinutesAndSeconds(std::int64_t seconds);

}  // namespace hearthside::Utils
