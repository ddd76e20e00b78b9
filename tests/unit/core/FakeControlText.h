// An in-memory stand-in for the dialog's controls that remembers which IDs were read and
// written, in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ControlText.h"

class FakeControlText : public ControlText {
public:
    std::string GetText(int controlId) override {
        reads.push_back(controlId);
        const auto it = texts.find(controlId);
        return it == texts.end() ? std::string() : it->second;
    }

    void SetText(int controlId, const std::string& text) override {
        writes.push_back(controlId);
        texts[controlId] = text;
    }

    std::map<int, std::string> texts;
    std::vector<int> reads;
    std::vector<int> writes;
};
