<?xml version="1.0" encoding="UTF-8"?>
<!-- The main-layer text of the example standard: "Medium dense, brown SAND." (density, colour,
     principal soil type in capitals); interbedded ground types are joined by " with ". -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

  <xsl:template match="/">
    <xsl:apply-templates select="*/INTERBEDDING"/>
  </xsl:template>

  <xsl:template match="INTERBEDDING">
    <xsl:for-each select="GROUNDTYPE">
      <xsl:if test="position() &gt; 1">
        <xsl:text> with </xsl:text>
      </xsl:if>
      <xsl:call-template name="groundtype"/>
    </xsl:for-each>
    <xsl:text>.</xsl:text>
  </xsl:template>

  <xsl:template name="groundtype">
    <xsl:variable name="density">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='2']"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="colour">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='3']"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="soil">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='1']"/></xsl:call-template>
    </xsl:variable>
    <xsl:if test="string($density) != ''">
      <xsl:value-of select="$density"/>
      <xsl:text>, </xsl:text>
    </xsl:if>
    <xsl:if test="string($colour) != ''">
      <xsl:value-of select="$colour"/>
      <xsl:text> </xsl:text>
    </xsl:if>
    <xsl:value-of select="translate($soil, $lower, $upper)"/>
  </xsl:template>

  <!-- The texts of a property's contents joined by " and ". -->
  <xsl:template name="values">
    <xsl:param name="property"/>
    <xsl:for-each select="$property//CONTENT">
      <xsl:if test="position() &gt; 1">
        <xsl:text> and </xsl:text>
      </xsl:if>
      <xsl:value-of select="@Value"/>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
