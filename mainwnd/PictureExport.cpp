// Copies the album's picture (its picture member, else a picture from a
// track's tag) into a file named like the library, in the settings home, and
// has the host's mini browser show it.
#include "mainwnd/MainWnd.h"

#include <memory>
#include <string>

#include "album/ByteSource.h"
#include "album/CodePage.h"
#include "album/PictureChoice.h"
#include "common/HostMessages.h"
#include "common/OwnedHandle.h"

namespace {

// Copies size bytes from offset of the archive; stops early at its end. In
// large blocks: on a network share, and under Wine, every call is a round
// trip, and a cover picture of a few hundred KiB then takes one or two.
void CopyMember(IByteSource& archive, uint32_t offset, uint32_t size, HANDLE out) {
    constexpr uint32_t kBlock = 256 * 1024;
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    uint32_t done = 0;
    while (done < size && offset + done >= offset) {
        uint32_t want = size - done < kBlock ? size - done : kBlock;
        uint32_t got = archive.ReadAt(offset + done, buffer.get(), want);
        DWORD written = 0;
        if (got == 0 || !WriteFile(out, buffer.get(), got, &written, nullptr) || written != got) {
            return;
        }
        done += got;
    }
}

// A member keeps the ".jpg" name whatever it holds, as it always has; a
// picture from a tag is named for its format.
const char* ExtensionFor(const PictureChoice& picture) {
    return !picture.member && picture.where.format == PictureFormat::Bmp ? ".bmp" : ".jpg";
}

} // namespace

void CMainWnd::ExportPicture() {
    const PictureChoice picture = ChoosePicture(m_ArchiveIndex, m_TrackList, SystemCodePage());
    if (!picture.where.Found()) {
        return;
    }
    const std::string path = HomeFilePath(ExtensionFor(picture));
    if (path.empty()) {
        return;
    }
    {
        OwnedHandle out(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!out.IsOpen()) {
            return;
        }
        // An archive that cannot be opened again leaves the picture file empty.
        if (std::unique_ptr<IByteSource> archive = OpenArchiveFile()) {
            CopyMember(*archive, picture.where.offset, picture.where.size, out.Get());
        }
    }
    HWND host = HostWindow();
    SendHostMessage(host, HOSTMSG_MINIBROWSER, 0);
    SendHostMessage(host, HOSTMSG_MINIBROWSER, reinterpret_cast<WPARAM>(path.c_str()));
}
