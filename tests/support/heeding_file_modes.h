#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, this thread may read and write only what a file's mode lets it, even as root, whose
/// overrides it sets aside.
class HeedingFileModes {
public:
    HeedingFileModes() {
        Exchange(CAPGET, _saved);
        __user_cap_data_struct heeding[_LINUX_CAPABILITY_U32S_3] = {_saved[0], _saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            heeding[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        Exchange(CAPSET, heeding);
    }
    ~HeedingFileModes() { Exchange(CAPSET, _saved); }
    HeedingFileModes(const HeedingFileModes&) = delete;
    HeedingFileModes& operator=(const HeedingFileModes&) = delete;

private:
    enum Call : long { CAPGET = SYS_capget, CAPSET = SYS_capset };

    static void Exchange(Call call, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(call, &header, data);
    }

    __user_cap_data_struct _saved[_LINUX_CAPABILITY_U32S_3]{};
};
