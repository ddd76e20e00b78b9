// CCmdTarget: an object with a message map.
#pragma once

#include "framework/CObject.h"
#include "framework/MessageMap.h"

class CCmdTarget : public CObject {
public:
    // The first row of this object's maps, most derived class first, that binds the message
    // (WM_COMMAND rows also match the notification code and the ID range); null if none.
    const MessageMapEntry* FindMessageEntry(UINT message, UINT code, UINT id) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};
