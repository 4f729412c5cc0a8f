#pragma once

// A screen that says what the overlay's corner button does while it is up.
class IGUIScreenBackButton {
public:
    virtual void ApplyBackAction() = 0;

protected:
    ~IGUIScreenBackButton() = default;
};
