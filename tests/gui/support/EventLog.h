// A list of events that a dialog's handlers append to on the UI thread and a test script reads
// from its own thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace guitest {

class EventLog {
public:
    void Add(const std::string& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<std::string> Events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // Returns what was logged so far and starts a new list.
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
};

}  // namespace guitest
