from Components.Label import Label


class Button(Label):
    pass
