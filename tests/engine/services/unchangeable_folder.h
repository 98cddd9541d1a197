#pragma once

#include <filesystem>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// A folder whose files this process can read but not rename, replace or add to, while this lives, as in a
// read-only folder: the folder loses its write bits, and a test run as root, whom modes do not stop, acts
// as the user "nobody" meanwhile. Holds() is false where neither can be arranged.
class UnchangeableFolder {
  public:
    explicit UnchangeableFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        using std::filesystem::perms;
        saved = std::filesystem::status(this->folder).permissions();
        std::filesystem::permissions(this->folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                       perms::group_exec | perms::others_read |
                                                       perms::others_exec);
        if (::geteuid() != 0) {
            holds = true;
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        holds = actsAsNobody = ::seteuid(nobody ? nobody->pw_uid : 65534) == 0;
    }
    ~UnchangeableFolder() {
        if (actsAsNobody) (void)::seteuid(0);
        std::filesystem::permissions(folder, saved);
    }
    UnchangeableFolder(const UnchangeableFolder&) = delete;
    UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;

    bool Holds() const { return holds; }

  private:
    std::filesystem::path folder;
    std::filesystem::perms saved{};
    bool holds = false;
    bool actsAsNobody = false;
};
