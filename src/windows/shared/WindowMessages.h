#pragma once
// The main window's private messages. They are posted to the window as queued calls, so
// their actions run after the current event has finished (TMMBrowserForm::PostMessage).
constexpr int WM_MMRUNMAXIMIZED = 0x0401;  // maximise the main window
constexpr int WM_MMNOREMEDYINFO = 0x0409;  // wParam: RemId without texts
constexpr int WM_MMAFTERSHOW = 0x040A;     // once, after the first show
constexpr int WM_MMSETTOPOFFSET = 0x040B;  // wParam: vertical offset of the text view
