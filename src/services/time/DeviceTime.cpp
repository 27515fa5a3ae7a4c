#include "services/time/DeviceTime.h"

void DeviceTime::Fetch(Callback onDone) {
    m_Replies.Post(std::move(onDone), std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
}
