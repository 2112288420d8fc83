#pragma once

// Where the main window's controls stand: left, top, width, height in client
// pixels of their parent. The board is drawn to the right of this column.
struct ControlPlace {
    int Left;
    int Top;
    int Width;
    int Height;
};

namespace MainLayout {

// Client sizes: the outer 498 x 434 (minimum 490 x 432) less the frame.
inline constexpr int ClientWidth = 482;
inline constexpr int ClientHeight = 398;
inline constexpr int MinClientWidth = 474;
inline constexpr int MinClientHeight = 396;

inline constexpr ControlPlace ButtonStart{0, 0, 89, 25};
inline constexpr ControlPlace Label4{0, 32, 71, 13};
inline constexpr ControlPlace ComboBoxLevel{0, 48, 89, 23};
inline constexpr ControlPlace Label1{0, 80, 53, 13};
inline constexpr ControlPlace EditWidth{64, 80, 25, 21};
inline constexpr ControlPlace Label2{0, 104, 53, 13};
inline constexpr ControlPlace EditHeight{64, 104, 25, 21};
inline constexpr ControlPlace Label3{0, 128, 41, 13};
inline constexpr ControlPlace EditColors{64, 128, 25, 21};
inline constexpr ControlPlace ButtonPrev{0, 152, 89, 25};
inline constexpr ControlPlace EditPos{0, 184, 89, 21};
inline constexpr ControlPlace Panel1{0, 208, 89, 169};
inline constexpr ControlPlace ButtonStats{0, 377, 44, 21};
inline constexpr ControlPlace ButtonHighScore{45, 377, 44, 21};

// Inside Panel1.
inline constexpr ControlPlace Label6{0, 4, 88, 13};
inline constexpr ControlPlace LabelMoves{0, 20, 88, 13};
inline constexpr ControlPlace Label7{0, 41, 88, 16};
inline constexpr ControlPlace LabelTmpPkt{0, 57, 88, 16};
inline constexpr ControlPlace Label8{0, 81, 88, 16};
inline constexpr ControlPlace LabelBestMove{0, 97, 88, 16};
inline constexpr ControlPlace Label5{0, 121, 88, 24};
inline constexpr ControlPlace LabelPoints{0, 145, 88, 24};

}
