// Captures every message issued while it is installed.
#ifndef TARN_TESTS_CAPTURESINK_H
#define TARN_TESTS_CAPTURESINK_H

#include <string>
#include <vector>

#include "tarn/port_msgmandata.h"

// A message of the port layer itself, outside the message table (tests of the
// message machinery only).
#define TEST_MSG() Port_MsgManData::createObject("ZORIveravaro", __FILE__, __LINE__, "$Revision: 0.1 $")

class CaptureSink : public Port_MsgSink {
public:
    struct Message {
        Port_MsgLevel level;
        std::string facility;
        std::string file;
        int line;
        std::string text;
        std::string identifier;
        // The place the message is about, the text after its location text,
        // and the include chain ("file:line" each).
        std::string where;  // "file:line:column", "" when it is about no place
        std::string body;
        std::vector<std::string> includedFrom;
    };

    CaptureSink() : previous_(Port_MsgManData::setSink(this)) {}
    ~CaptureSink() override { Port_MsgManData::setSink(previous_); }
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    void receive(const Port_MsgRecord& m) override {
        Message r{m.level, m.facility, m.file, m.line, m.text, m.identifier ? m.identifier : "", "", m.body, {}};
        if (*m.location.file || m.location.line)
            r.where = std::string(m.location.file) + ":" + std::to_string(m.location.line) + ":" +
                      std::to_string(m.location.column);
        for (int i = 0; i < m.includeDepth; ++i)
            r.includedFrom.push_back(std::string(m.includedFrom[i].file) + ":" + std::to_string(m.includedFrom[i].line));
        messages.push_back(r);
    }

    // Texts of the messages of one level, in order.
    std::vector<std::string> texts(Port_MsgLevel level) const {
        std::vector<std::string> r;
        for (const Message& m : messages)
            if (m.level == level) r.push_back(m.text);
        return r;
    }
    std::vector<std::string> errors() const { return texts(PORT_MSG_ERROR); }
    std::vector<std::string> warnings() const { return texts(PORT_MSG_WARNING); }
    std::vector<std::string> statuses() const { return texts(PORT_MSG_STATUS); }
    std::vector<std::string> notes() const { return texts(PORT_MSG_NOTE); }
    // Places of every message but the status messages, in order.
    std::vector<std::string> places() const {
        std::vector<std::string> r;
        for (const Message& m : messages)
            if (m.level != PORT_MSG_STATUS) r.push_back(m.where);
        return r;
    }
    size_t count(Port_MsgLevel level) const { return texts(level).size(); }
    // Identifiers of every message, in order.
    std::vector<std::string> identifiers() const {
        std::vector<std::string> r;
        for (const Message& m : messages) r.push_back(m.identifier);
        return r;
    }
    void clear() { messages.clear(); }

    std::vector<Message> messages;

private:
    Port_MsgSink* previous_;
};

#endif
