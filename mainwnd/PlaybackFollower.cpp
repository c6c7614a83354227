#include "mainwnd/MainWnd.h"

int g_bShuffle = 0;
int g_bRepeat = 0;

void CMainWnd::OnTimer() {}
int CMainWnd::PlayTrack(int) {
    return 0;
}
int CMainWnd::ShufflePick() {
    return 0;
}
int CMainWnd::SeekTo(int) {
    return 0;
}
void CMainWnd::ResetPlayed() {}
void CMainWnd::OnPlay() {}
void CMainWnd::OnPrevious() {}
void CMainWnd::OnNext() {}
void CMainWnd::OnFirst() {}
void CMainWnd::OnLast() {}
